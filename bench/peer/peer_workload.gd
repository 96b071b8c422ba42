# The peer workload for Godot 3, the same as peer_workload.cpp: N objects, each with a move tween
# that repeats for ever, a per-frame step and a 0.1 s timer loop, at a fixed 60 Hz with no drawing.
# usage: godot3-server --fixed-fps 60 --script peer_workload.gd --objects=N --frames=F
# Prints one line: "godot objects=N frames=F us_per_frame=T" (the mean of the timed frames, after
# a second of warm-up).
extends SceneTree

class Mover extends Spatial:
	var angle = 0.0
	var ticks = 0

	func _ready():
		var tween = Tween.new()
		add_child(tween)
		tween.interpolate_property(self, "translation", translation, translation + Vector3(1, 0, 0), 1.0,
				Tween.TRANS_LINEAR, Tween.EASE_IN_OUT)
		tween.repeat = true
		tween.start()
		var timer = Timer.new()
		timer.wait_time = 0.1
		timer.connect("timeout", self, "_on_timer")
		add_child(timer)
		timer.start()

	func _process(delta):
		angle += delta

	func _on_timer():
		ticks += 1

const WARM_UP = 60

var objects = 1000
var frames = 600
var frame = 0
var started = 0

func _option(name, fallback):
	for arg in OS.get_cmdline_args():
		if arg.begins_with("--" + name + "="):
			var n = int(arg.split("=")[1])
			if n > 0:
				return n
	return fallback

func _initialize():
	objects = _option("objects", objects)
	frames = _option("frames", frames)
	for i in range(objects):
		var mover = Mover.new()
		mover.translation = Vector3(i % 100, 0, i / 100)
		root.add_child(mover)

func _idle(_delta):
	frame += 1
	if frame == WARM_UP:
		started = OS.get_ticks_usec()
	elif frame == WARM_UP + frames:
		var us = float(OS.get_ticks_usec() - started) / frames
		print("godot objects=%d frames=%d us_per_frame=%.3f" % [objects, frames, us])
		quit()
